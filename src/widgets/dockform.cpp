#include "widgets/dockform.h"

#include <QDockWidget>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {

const char kAreaName[] = "dockFormArea";

class DockFormArea : public QScrollArea
{
public:
    DockFormArea()
    {
        setObjectName(QLatin1String(kAreaName));
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Tab goes from control to control; the area scrolls to the one
        // focused, but is no stop of its own.
        setFocusPolicy(Qt::NoFocus);
        // The dock widens by the scroll bar while it is shown.
        verticalScrollBar()->installEventFilter(this);
    }

    void hold(QWidget *form)
    {
        setWidget(form);
        form->show(); // an editor comes back hidden from its last stay
        // A form that grows or shrinks with its texts tells the dock.
        form->installEventFilter(this);
        updateGeometry();
    }

    QSize sizeHint() const override
    {
        const QWidget *form = widget();
        if (!form)
            return QScrollArea::sizeHint();
        return form->sizeHint().expandedTo(form->minimumSizeHint()) + extra();
    }

    QSize minimumSizeHint() const override
    {
        const QWidget *form = widget();
        if (!form)
            return QScrollArea::minimumSizeHint();
        return QSize(form->minimumSizeHint().width() + extra().width(),
            QScrollArea::minimumSizeHint().height());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((watched == widget() && type == QEvent::LayoutRequest)
            || (watched == verticalScrollBar() && (type == QEvent::Show || type == QEvent::Hide)))
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }

private:
    QSize extra() const
    {
        const int frame = 2 * frameWidth();
        const QScrollBar *bar = verticalScrollBar();
        return QSize(frame + (bar->isVisibleTo(this) ? bar->sizeHint().width() : 0), frame);
    }
};

QScrollArea *areaOf(const QDockWidget *dock)
{
    auto *area = dock ? qobject_cast<QScrollArea *>(dock->widget()) : nullptr;
    return area && area->objectName() == QLatin1String(kAreaName) ? area : nullptr;
}

} // namespace

void setDockForm(QDockWidget *dock, QWidget *form)
{
    auto *area = static_cast<DockFormArea *>(areaOf(dock));
    if (!area) {
        area = new DockFormArea;
        dock->setWidget(area);
    }
    // Setting a widget deletes the one before: the caller owns that one.
    takeDockForm(dock);
    if (form)
        area->hold(form);
}

QWidget *dockForm(const QDockWidget *dock)
{
    QScrollArea *area = areaOf(dock);
    return area ? area->widget() : nullptr;
}

QWidget *takeDockForm(QDockWidget *dock)
{
    QScrollArea *area = areaOf(dock);
    QWidget *form = area ? area->takeWidget() : nullptr;
    if (form)
        form->removeEventFilter(area);
    return form;
}
