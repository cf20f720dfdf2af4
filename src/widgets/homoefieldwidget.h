#pragma once

#include <QWidget>

class HomoEFieldItem;

// The editor of one HomoEFieldItem, bound both ways to it; it holds no values.
class HomoEFieldWidget : public QWidget
{
    Q_OBJECT

public:
    HomoEFieldWidget(QWidget *parent, Qt::WindowFlags flags, HomoEFieldItem *item);

private:
    HomoEFieldItem *m_item;
};
