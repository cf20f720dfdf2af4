#pragma once

#include <QSpinBox>

// Every whole-number field of the program: typed text is digits with an
// optional sign and nothing else. The toolkit would take a group separator
// and drop it, so that "3.5" in a German locale became 35 and "1,5" in an
// English one 15; here a text with a point or a comma is never read: Enter
// keeps the value. Ranges and stepping are the toolkit's.
class WholeSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    WholeSpinBox();
    ~WholeSpinBox() override;

    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    // Each step is handed over as a step (EditorCommits).
    void stepBy(int steps) override;
};
