#include "panel/PanelKeys.h"

#include "panel/ControlPanel.h"

#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <array>

namespace {

// What a key does, by the button it clicks. Digits are the keypad's own.
struct Binding {
    Qt::Key key;
    QAbstractButton* (*button)(ControlPanel& panel);
};

bool keypadShows(const ControlPanel& panel) { return panel.shownEntry == ControlPanel::Entry::Keypad; }

// A keypad key, while the keypad shows.
QAbstractButton* whileKeypadShows(const ControlPanel& panel, QAbstractButton* key)
{
    return keypadShows(panel) ? key : nullptr;
}

QAbstractButton* shownRouteSetButton(ControlPanel& panel) { return panel.routeSetButton(panel.shownEntry); }

const std::array<Binding, 9> kBindings{{
    {Qt::Key_Slash, [](ControlPanel& p) { return whileKeypadShows(p, p.routeKey); }},
    {Qt::Key_Asterisk, [](ControlPanel& p) { return whileKeypadShows(p, p.sectionKey); }},
    {Qt::Key_Return, shownRouteSetButton},
    {Qt::Key_Enter, shownRouteSetButton},
    {Qt::Key_Left, [](ControlPanel& p) -> QAbstractButton* { return p.stepBackButton; }},
    {Qt::Key_Right, [](ControlPanel& p) -> QAbstractButton* { return p.stepForwardButton; }},
    {Qt::Key_PageDown, [](ControlPanel& p) -> QAbstractButton* { return p.tapeForwardButton; }},
    {Qt::Key_PageUp, [](ControlPanel& p) -> QAbstractButton* { return p.tapeBackButton; }},
    {Qt::Key_Escape, [](ControlPanel& p) -> QAbstractButton* { return p.tapeStopButton; }},
}};

bool isDigit(int key) { return key >= Qt::Key_0 && key <= Qt::Key_9; }

// The panel's own keys: stepping, the tape and the route set. No control
// keeps them, so they work wherever the focus is inside the panel.
bool isPanelKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

// The keys that move within a list, a scroll bar or a group of switches.
bool isVerticalMove(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_End;
}

// Whether the focused control uses the key itself. The digit lists hidden
// behind the keypad do not: keys go to the entry that shows.
bool keepsOwnKey(const ControlPanel& panel, const QWidget* focus, int key)
{
    if (isPanelKey(key))
        return false;
    if (keypadShows(panel) && panel.digitListsFrame->isAncestorOf(focus))
        return false;
    if (qobject_cast<const QAbstractItemView*>(focus) || qobject_cast<const QComboBox*>(focus))
        return isDigit(key) || isVerticalMove(key);
    if (qobject_cast<const QAbstractSlider*>(focus))
        return isVerticalMove(key);
    const auto* button = qobject_cast<const QAbstractButton*>(focus);
    return button && button->autoExclusive() && isVerticalMove(key);
}

void addKeyToToolTip(QAbstractButton* button, const QString& name)
{
    const QString hint = QStringLiteral("キー: ") + name;
    // Keeps a second call from adding the same hint twice; other tool tip text stays, with the key
    // on a line below it.
    if (button->toolTip().contains(hint))
        return;
    button->setToolTip(button->toolTip().isEmpty() ? hint : button->toolTip() + QLatin1Char('\n') + hint);
}

void nameKeys(ControlPanel& panel)
{
    for (int digit = 0; digit <= 9; ++digit)
        addKeyToToolTip(panel.digitKeys[digit], QString::number(digit));
    addKeyToToolTip(panel.routeKey, QStringLiteral("/"));
    addKeyToToolTip(panel.sectionKey, QStringLiteral("*"));
    addKeyToToolTip(panel.listsRouteSetButton, QStringLiteral("Enter"));
    addKeyToToolTip(panel.keypadRouteSetButton, QStringLiteral("Enter"));
    addKeyToToolTip(panel.stepBackButton, QStringLiteral("←"));
    addKeyToToolTip(panel.stepForwardButton, QStringLiteral("→"));
    addKeyToToolTip(panel.tapeForwardButton, QStringLiteral("PageDown"));
    addKeyToToolTip(panel.tapeBackButton, QStringLiteral("PageUp"));
    addKeyToToolTip(panel.tapeStopButton, QStringLiteral("Esc"));
}

}  // namespace

PanelKeys::PanelKeys(ControlPanel& panel) : QObject(&panel), panel_(panel)
{
    panel.installEventFilter(this);
    for (QWidget* control : panel.findChildren<QWidget*>())
        control->installEventFilter(this);
    nameKeys(panel);
}

QObject* PanelKeys::keyTarget() const
{
    QWidget* focus = QApplication::focusWidget();
    // A focus in another window does not count; the panel itself is then the target.
    if (focus && focus->window() == &panel_)
        return focus;
    return &panel_;
}

QAbstractButton* PanelKeys::buttonFor(const QKeyEvent& key) const
{
    if (isDigit(key.key()))
        return whileKeypadShows(panel_, panel_.digitKeys[key.key() - Qt::Key_0]);
    for (const Binding& binding : kBindings) {
        if (binding.key == key.key())
            return binding.button(panel_);
    }
    return nullptr;
}

bool PanelKeys::eventFilter(QObject* watched, QEvent* event)
{
    // A key press that a control passes on reaches its parents too: only
    // the first delivery, to the control meant, counts.
    if (event->type() != QEvent::KeyPress || watched != keyTarget())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Shift is left out on purpose of this test, since many keyboards need it to type "*" or "/".
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // The cast holds because keyTarget returned this object as the focused widget.
    if (watched != &panel_ && keepsOwnKey(panel_, static_cast<QWidget*>(watched), key.key()))
        return false;
    QAbstractButton* button = buttonFor(key);
    if (!button)
        return false;
    button->click();
    // The press counts as used even if the button is disabled and click() did nothing, so it does
    // not travel on to the control.
    return true;
}
