/*
 * Turns key presses in the control panel into button clicks. The constructor puts one event filter
 * on the panel and the controls it has then. For each press, eventFilter checks that it is at the
 * widget meant, leaves it to a control that uses the key itself, and otherwise asks buttonFor for
 * the button and clicks it. The entry that shows is looked up at each press, so the same key can
 * reach another button, or none, after a switch.
 */
#include "panel/PanelKeys.h"

#include "panel/frmCtl.h"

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
    // A function rather than a button pointer, because the table is shared and the right button
    // can depend on the entry that shows.
    QAbstractButton* (*button)(frmCtl& panel);
};

// nEntryFrame names the entry sent behind.
bool keypadShows(const frmCtl& panel) { return panel.nEntryFrame == frmCtl::kListsEntry; }

// While the lists show this gives nullptr, and eventFilter then lets the key pass on unused.
QAbstractButton* keypadKey(frmCtl& panel, int index)
{
    return keypadShows(panel) ? panel.CommandButton1[index] : nullptr;
}

QAbstractButton* showingReset(frmCtl& panel)
{
    return panel.Command1[keypadShows(panel) ? frmCtl::kKeypadEntry : frmCtl::kListsEntry];
}

// Key_Return is the main Enter key and Key_Enter the one on the numeric pad, so both are listed.
// The spelled-out return types are needed because a lambda converts to the function pointer only
// if it returns exactly QAbstractButton*.
const std::array<Binding, 9> kBindings{{
    {Qt::Key_Slash, [](frmCtl& p) { return keypadKey(p, frmCtl::kRouteKey); }},
    {Qt::Key_Asterisk, [](frmCtl& p) { return keypadKey(p, frmCtl::kSectionKey); }},
    {Qt::Key_Return, showingReset},
    {Qt::Key_Enter, showingReset},
    {Qt::Key_Left, [](frmCtl& p) -> QAbstractButton* { return p.Command2[frmCtl::kStepBack]; }},
    {Qt::Key_Right, [](frmCtl& p) -> QAbstractButton* { return p.Command2[frmCtl::kStepForward]; }},
    {Qt::Key_PageDown, [](frmCtl& p) -> QAbstractButton* { return p.cmdTapeNext; }},
    {Qt::Key_PageUp, [](frmCtl& p) -> QAbstractButton* { return p.cmdTapeBack; }},
    {Qt::Key_Escape, [](frmCtl& p) -> QAbstractButton* { return p.cmdTapeStop; }},
}};

bool isDigit(int key) { return key >= Qt::Key_0 && key <= Qt::Key_9; }

bool isNavigation(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// Whether the focused control uses the key itself. The digit lists hidden
// behind the keypad do not: keys go to the entry that shows.
bool keepsOwnKey(const frmCtl& panel, const QWidget* focus, int key)
{
    if (keypadShows(panel) && panel.Frame1[frmCtl::kListsEntry]->isAncestorOf(focus))
        return false;
    if (qobject_cast<const QAbstractItemView*>(focus) || qobject_cast<const QComboBox*>(focus))
        return isDigit(key) || isNavigation(key);
    if (qobject_cast<const QAbstractSlider*>(focus))
        return isNavigation(key);
    // Auto-exclusive buttons use the arrows to move within their group. An ordinary push button
    // keeps nothing, so Left still steps back while one has the focus.
    const auto* button = qobject_cast<const QAbstractButton*>(focus);
    return button && button->autoExclusive() && isNavigation(key);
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

void nameKeys(frmCtl& panel)
{
    for (int digit = 0; digit <= 9; ++digit)
        addKeyToToolTip(panel.CommandButton1[digit], QString::number(digit));
    addKeyToToolTip(panel.CommandButton1[frmCtl::kRouteKey], QStringLiteral("/"));
    addKeyToToolTip(panel.CommandButton1[frmCtl::kSectionKey], QStringLiteral("*"));
    // Both buttons name Enter, though it clicks only the one whose entry shows.
    for (QAbstractButton* reset : panel.Command1)
        addKeyToToolTip(reset, QStringLiteral("Enter"));
    addKeyToToolTip(panel.Command2[frmCtl::kStepBack], QStringLiteral("←"));
    addKeyToToolTip(panel.Command2[frmCtl::kStepForward], QStringLiteral("→"));
    addKeyToToolTip(panel.cmdTapeNext, QStringLiteral("PageDown"));
    addKeyToToolTip(panel.cmdTapeBack, QStringLiteral("PageUp"));
    addKeyToToolTip(panel.cmdTapeStop, QStringLiteral("Esc"));
}

}  // namespace

PanelKeys::PanelKeys(frmCtl& panel) : QObject(&panel), panel_(panel)
{
    panel.installEventFilter(this);
    // Controls created later get no filter, so this object has to be made after the panel has
    // built its controls.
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
    // The digit keys have consecutive codes and the keypad buttons are indexed by digit: Key_7 -
    // Key_0 gives button 7.
    if (isDigit(key.key()))
        return keypadKey(panel_, key.key() - Qt::Key_0);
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
