#pragma once

class QObject;

namespace platform::qt {

// Describes the game's own widgets to assistive technology: the grid as a table of
// 5 rows and 5 columns whose cells are check boxes named by their place, checked
// when red, and the win screen as an alert. Installed once, before any window.
void installAccessibility();

// Tells assistive technology that a panel's colour changed.
void announceColourChange(QObject* panel);
// Tells assistive technology that the win screen has appeared.
void announceAlert(QObject* window);

}  // namespace platform::qt
