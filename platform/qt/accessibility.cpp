/*
 * Exposes the game's widgets to Qt accessibility: each panel as a checkable table cell, the grid
 * as a 5 × 5 table, and the splash window as an alert message. installAccessibility registers
 * gameAccessible once, and Qt then asks it for an interface for each object. A cell's name and
 * state come from its panel's look(), and its actions go to Form1::Picture_Click, so an assistive
 * tool toggles a panel the same way a mouse click does. announceColourChange and announceAlert
 * send state-change and alert events for the object they are given.
 */
#include "platform/qt/accessibility.h"

#include <QAccessibleWidget>

#include "platform/qt/grid_widget.h"
#include "platform/qt/panel_widget.h"
#include "platform/qt/splash_window.h"
#include "windows/form1.h"

namespace platform::qt {
namespace {

// Children and cells count in screen order, row by row from the top left.
board::Panel panelAtIndex(int index)
{
    // Maps a screen-order index from 0 to 24 to a panel number. For example, index 9 is row 2,
    // column 5, which panelAt turns into panel 22.
    return board::panelAt({index / board::kSide + 1, index % board::kSide + 1});
}

// The inverse of panelAtIndex: panel 22 is row 2, column 5, giving (2 − 1) × 5 + 5 − 1 = 9.
int indexOf(board::Panel panel)
{
    const board::Place place = board::placeOf(panel);
    return (place.row - 1) * board::kSide + place.column - 1;
}

class PanelAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
public:
    // Takes the CheckBox role because a panel holds one of two colours and a click toggles it.
    explicit PanelAccessible(PanelWidget* panel) : QAccessibleWidget(panel, QAccessible::CheckBox) {}

    PanelWidget* panel() const { return static_cast<PanelWidget*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        // Only the Name text comes from the panel's look; every other text kind falls back to the
        // widget default.
        return QString::fromStdString(panel()->look().name);
    }

    QAccessible::State state() const override
    {
        const windows::PanelLook look = panel()->look();
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        // The checked flag and the focus flag both come from the same look() snapshot.
        state.checked = look.checked;
        state.focusable = true;
        state.focused = look.focused;
        return state;
    }

    QStringList actionNames() const override { return {toggleAction(), pressAction()}; }
    void doAction(const QString& action) override
    {
        // Toggle and press do the same thing: a click on this panel through Form1. Any other
        // action name is ignored.
        if (action == toggleAction() || action == pressAction())
            panel()->form1().Picture_Click(panel()->panel());
    }
    // No key binding is reported for either action.
    QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Hands out the cell interface, so assistive tools can read the panel's row and column.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Zero-based, derived from placeOf, so it agrees with the grid's cellAt.
    int columnIndex() const override { return board::placeOf(panel()->panel()).column - 1; }
    int rowIndex() const override { return board::placeOf(panel()->panel()).row - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The cell's table is its parent, the grid's interface.
    QAccessibleInterface* table() const override { return parent(); }
};

class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(GridWidget* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

    GridWidget* grid() const { return static_cast<GridWidget*>(widget()); }

    int childCount() const override { return board::kPanelCount; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= board::kPanelCount)
            return nullptr;
        // queryAccessibleInterface goes back through the factory, so the result is the panel's
        // PanelAccessible.
        return QAccessible::queryAccessibleInterface(&grid()->panelWidget(panelAtIndex(index)));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* panel = dynamic_cast<const PanelWidget*>(child ? child->object() : nullptr);
        // Returns −1 for anything that is not a PanelWidget whose parent is this grid.
        return panel && panel->parentWidget() == grid() ? indexOf(panel->panel()) : -1;
    }
    QAccessibleInterface* focusChild() const override
    {
        // Looks up the cell under Form1's cursor and reports it only while that cell says it is
        // focused.
        QAccessibleInterface* cursor = child(indexOf(grid()->form1().cursor().panel()));
        return cursor->state().focused ? cursor : nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= board::kSide || column < 0 || column >= board::kSide)
            return nullptr;
        // row × 5 + column is the same screen-order index that child maps through panelAtIndex.
        return child(row * board::kSide + column);
    }
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QString columnDescription(int /*column*/) const override { return {}; }
    QString rowDescription(int /*row*/) const override { return {}; }
    int columnCount() const override { return board::kSide; }
    int rowCount() const override { return board::kSide; }
    // Panels are clicked, never selected.
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int /*row*/) const override { return false; }
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}
};

// Matches on the object's dynamic type and ignores the class name. Returning nullptr leaves every
// other object to Qt's own interfaces.
QAccessibleInterface* gameAccessible(const QString& /*className*/, QObject* object)
{
    if (auto* panel = dynamic_cast<PanelWidget*>(object))
        return new PanelAccessible(panel);
    if (auto* grid = dynamic_cast<GridWidget*>(object))
        return new GridAccessible(grid);
    if (auto* splash = dynamic_cast<SplashWindow*>(object))
        return new QAccessibleWidget(splash, QAccessible::AlertMessage);
    return nullptr;
}

}  // namespace

void installAccessibility()
{
    // A function-local static runs the lambda only once, so repeated calls register the factory a
    // single time.
    static const bool installed = [] {
        QAccessible::installFactory(gameAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

void announceColourChange(QObject* panel)
{
    // Only the checked flag is set, marking which state changed; listeners read the new value from
    // state().
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(panel, changed);
    QAccessible::updateAccessibility(&event);
}

void announceAlert(QObject* window)
{
    // Raises an Alert event on the window the caller passes.
    QAccessibleEvent event(window, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

}  // namespace platform::qt
