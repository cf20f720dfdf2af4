#include "widgets/wholespinbox.h"
#include "widgets/editorcommits.h"

WholeSpinBox::WholeSpinBox()
    : QSpinBox(nullptr)
{
    EditorCommits::watch(this);
}

void WholeSpinBox::stepBy(int steps)
{
    QSpinBox::stepBy(steps);
    EditorCommits::announceStep(this);
}

WholeSpinBox::~WholeSpinBox() { }

QValidator::State WholeSpinBox::validate(QString &input, int &pos) const
{
    QString number = input;
    if (number.endsWith(suffix()))
        number.chop(suffix().size());
    if (number.startsWith(prefix()))
        number.remove(0, prefix().size());
    // The untouched text stands for the value.
    if (number == textFromValue(value()))
        return QValidator::Acceptable;
    // A point or a comma (either may be a decimal point or a group
    // separator) leaves the text unfinished: Enter keeps the value rather
    // than read "3.5" as 35.
    QString digits;
    bool separator = false;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number.at(i);
        const bool sign = i == 0 && (c == QLatin1Char('-') || c == QLatin1Char('+'));
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            separator = true;
        else if (sign || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            digits += c;
        else
            return QValidator::Invalid;
    }
    // The toolkit's range checks, on the digits alone.
    QString plain = prefix() + digits + suffix();
    int plainPos = int(plain.size());
    const QValidator::State state = QSpinBox::validate(plain, plainPos);
    if (!separator)
        return QSpinBox::validate(input, pos);
    return state == QValidator::Invalid ? state : QValidator::Intermediate;
}

void WholeSpinBox::fixup(QString &) const
{
    // The toolkit's fixup drops group separators: a text that does not
    // match keeps the value.
}
