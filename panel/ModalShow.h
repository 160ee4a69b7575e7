#pragma once
// Showing a window modally: the call returns when the window has been
// hidden again. Tests install a handler that answers in place of the user.
#include <functional>

class QWidget;

// Shows the hidden window application-modal and runs events until it is
// hidden (or destroyed). Returns at once when it cannot be shown.
void showModal(QWidget& window);

// Replaces the modal showing; nullptr restores the real one.
void setModalShowHandler(std::function<void(QWidget&)> handler);
