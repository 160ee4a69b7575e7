#pragma once
// The control panel from the keyboard, for a desktop without a touch
// panel. A key clicks its button, so it does exactly what a click does,
// and nothing while the button is disabled:
//   0-9, "/" (系統), "*" (区間)  the keypad, while it shows
//   Enter                     "リセット" of the entry that shows
//   ← →                       "データ戻し", "データ送り"
//   PageUp PageDown Esc       the tape's "戻し", "送り" and "■"
// These keys work wherever the focus is inside the panel: no control keeps
// them. A control with the focus keeps the other keys it uses: a digit list
// (while the lists show) or the company list its digits and ↑ ↓ Home End,
// a scroll bar ↑ ↓ Home End, the backlight switches ↑ ↓.
// Each button's tool tip names its key.
#include <QObject>

class QAbstractButton;
class QKeyEvent;
class QWidget;
class ControlPanel;

class PanelKeys : public QObject {
public:
    // Watches the panel and every control in it; the panel owns it.
    explicit PanelKeys(ControlPanel& panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The button a key clicks now, or nullptr.
    QAbstractButton* buttonFor(const QKeyEvent& key) const;
    // The widget that a key press is meant for: the focused control, or the
    // panel when none has the focus.
    QObject* keyTarget() const;

    ControlPanel& panel_;
};
