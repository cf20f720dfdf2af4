#pragma once

class QDockWidget;
class QWidget;

// A dock holds its form in a frameless scroll area, so that a form taller
// than the dock (large projector texts on a small screen) scrolls instead of
// making the window grow beyond the screen. The scroll area takes the form's
// width, with room for its scroll bar when that is shown.
void setDockForm(QDockWidget *dock, QWidget *form);
// The form a dock shows, or nullptr.
QWidget *dockForm(const QDockWidget *dock);
// Takes the form out of the dock and gives it back without parent.
QWidget *takeDockForm(QDockWidget *dock);
