#pragma once

#include <QList>
#include <QWidget>

// A small histogram of where a beam's particles hit a plate, along its face:
// one bar per bin, the tallest bar the full height. Drawn only; its text
// for assistive tools names the counts.
class HitHistogram : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kBins = 20;

    explicit HitHistogram(QWidget *parent = nullptr);

    // The hit positions (px along the face) and the face's length.
    void setHits(const QList<double> &along, double faceLength);
    const QList<int> &counts() const { return m_counts; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<int> m_counts;
};
