#pragma once

#include <QWidget>

class StopperItem;

// The editor of one StopperItem, bound both ways to it; it holds no values.
class StopperWidget : public QWidget
{
    Q_OBJECT

public:
    StopperWidget(QWidget *parent, Qt::WindowFlags flags, StopperItem *item);

private:
    StopperItem *m_item;
};
