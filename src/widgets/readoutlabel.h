#pragma once

#include <QLabel>
#include <QStaticText>

// A value cell of a live read-out, told a new text on every animation tick.
// It is a selectable QLabel in everything the user and a screen reader meet
// (look, what's-this, accessible name, selecting and copying), with two
// savings: a text no wider than the widest shown so far keeps the label's
// size, so the form around it is not laid out again, and while nothing is
// selected it draws its text itself instead of rebuilding the label's text
// document for every new value.
class ReadoutLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ReadoutLabel(const QString &text, QWidget *parent = nullptr);

public Q_SLOTS:
    // The label's setText for the read-out: the same text again neither
    // repaints nor lays out anything.
    void showText(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QSize naturalSize(const QString &text) const;
    // Grows the label's fixed size to hold 'text'; never shrinks it.
    void growFor(const QString &text);

    QStaticText m_shown;
};
