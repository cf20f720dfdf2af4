#pragma once

#include <QWidget>

class HomoBFieldItem;

// The editor of one HomoBFieldItem, bound both ways to it; it holds no values.
class HomoBFieldWidget : public QWidget
{
    Q_OBJECT

public:
    HomoBFieldWidget(QWidget *parent, Qt::WindowFlags flags, HomoBFieldItem *item);

private:
    HomoBFieldItem *m_item;
};
