/*
 * Fills a table of replaceable functions with the toolkit's modal dialogs. A caller takes the
 * shared table from current(), which toolkit() fills on first use, and calls an entry; the entry
 * blocks until the user has answered and then hands back a plain value. Questions go through a
 * helper that swaps three standard buttons for buttons with the program's own words, and the
 * picture size comes from a form built here. The table is shared by reference, so a function put
 * into it serves the callers that follow.
 */
#include "app/dialogs.h"
#include "widgets/wholespinbox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The dialogs speak with the window's voice: its translation context.
struct DialogText
{
    Q_DECLARE_TR_FUNCTIONS(vemo)
};

// The buttons of the window's own questions are named here, in the window's
// words, whatever the toolkit's translation calls them. They are buttons of
// the box's own, not renamed standard ones, which the toolkit would name
// again on a change of language. Returns the standard button answered.
QMessageBox::StandardButton askWithNamedButtons(QMessageBox *box,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    // The texts are only marked for translation here; the lookup happens when a button is made, so
    // it uses the language installed at that moment.
    const struct
    {
        QMessageBox::StandardButton standard;
        QMessageBox::ButtonRole role;
        const char *text;
    } names[] = {
        { QMessageBox::Save, QMessageBox::AcceptRole, QT_TRANSLATE_NOOP("vemo", "&Speichern") },
        { QMessageBox::Discard, QMessageBox::DestructiveRole,
            QT_TRANSLATE_NOOP("vemo", "&Verwerfen") },
        { QMessageBox::Cancel, QMessageBox::RejectRole, QT_TRANSLATE_NOOP("vemo", "&Abbrechen") },
    };
    // Buttons added with a text and a role have no standard value of their own, so this map
    // remembers which answer each one stands for.
    QMap<QAbstractButton *, QMessageBox::StandardButton> named;
    for (const auto &name : names) {
        if (!buttons.testFlag(name.standard))
            continue;
        QPushButton *button = box->addButton(DialogText::tr(name.text), name.role);
        named.insert(button, name.standard);
        if (name.standard == defaultButton)
            box->setDefaultButton(button);
        // What has been named is struck from the set, or the box would show it a second time as a
        // standard button. Save, Discard and Cancel together leave nothing over; Yes and No pass
        // through untouched.
        buttons &= ~name.standard;
    }
    box->setStandardButtons(box->standardButtons() | buttons);
    if (buttons.testFlag(defaultButton))
        box->setDefaultButton(defaultButton);
    // A box that ends without a clicked button counts as Cancel, even when Cancel was not among
    // the buttons offered.
    if (box->exec() == -1 || !box->clickedButton())
        return QMessageBox::Cancel;
    return named.value(box->clickedButton(), box->standardButton(box->clickedButton()));
}

} // namespace

// Runs the form and returns an invalid size when it is cancelled; *caption then keeps the value it
// came with. With a null caption the check box stays hidden.
QSize askPictureSize(QWidget *parent, const QSize &suggested, int largestSide, bool *caption)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("pictureSizeDialog"));
    dialog.setWindowTitle(DialogText::tr("Bildgröße"));
    auto *layout = new QFormLayout(&dialog);
    // The range must be set before the value: a QSpinBox starts with 0 to 99 and would cut a
    // suggested 800 down to 99. With a largestSide of 4000, a suggested 5000 appears as 4000.
    auto sideField = [&](const char *name, int value) {
        auto *field = new WholeSpinBox;
        field->setObjectName(QLatin1String(name));
        field->setRange(1, largestSide);
        field->setSuffix(DialogText::tr(" px"));
        field->setValue(value);
        return field;
    };
    QSpinBox *width = sideField("pictureWidthField", suggested.width());
    QSpinBox *height = sideField("pictureHeightField", suggested.height());
    layout->addRow(DialogText::tr("Breite:"), width);
    layout->addRow(DialogText::tr("Höhe:"), height);
    auto *withCaption
        = new QCheckBox(DialogText::tr("Mit &Bildunterschrift (Datei, Datum, Werte, Maßstab)"));
    withCaption->setObjectName(QStringLiteral("pictureCaptionCheck"));
    withCaption->setChecked(caption && *caption);
    withCaption->setVisible(caption != nullptr);
    layout->addRow(withCaption);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Cancel)->setText(DialogText::tr("Abbrechen"));
    layout->addRow(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted)
        return QSize();
    if (caption)
        *caption = withCaption->isChecked();
    return QSize(width->value(), height->value());
}

// Each call builds a fresh table and leaves the one behind current() alone, so assigning its
// result there brings the toolkit's dialogs back.
Dialogs Dialogs::toolkit()
{
    Dialogs d;
    d.getSaveFileName = [](QWidget *parent, const QString &caption, const QString &filter) {
        QFileDialog dialog(parent, caption, QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The dialog's own overwrite question then covers the name that is
        // really written: "bahn" asks about bahn.vmo.
        dialog.setDefaultSuffix(QStringLiteral("vmo"));
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        // value(0) gives an empty name for an empty list, where indexing would reach past its end.
        return dialog.selectedFiles().value(0);
    };
    d.getOpenFileName = [](QWidget *parent, const QString &caption, const QString &filter) {
        return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
    };
    // No default suffix is set here, unlike in the save dialog above; the filter chosen goes back
    // through selectedFilter.
    d.getExportFileName = [](QWidget *parent, const QString &caption, const QString &filter,
                              QString *selectedFilter) {
        return QFileDialog::getSaveFileName(parent, caption, QString(), filter, selectedFilter);
    };
    d.getPictureSize = askPictureSize;
    d.print = [](QWidget *parent, QPrinter *printer) {
        QPrintDialog dialog(printer, parent);
        return dialog.exec() == QDialog::Accepted;
    };
    d.question
        = [](QWidget *parent, const QString &title, const QString &text,
              QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton) {
              // The box starts without buttons because the helper adds them; passing them here too
              // would show both kinds.
              QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, parent);
              return askWithNamedButtons(&box, buttons, defaultButton);
          };
    d.critical = [](QWidget *parent, const QString &title, const QString &text) {
        QMessageBox::critical(parent, title, text, QMessageBox::Ok);
    };
    d.warning = [](QWidget *parent, const QString &title, const QString &text) {
        // The first line is the message; what follows (the file and the
        // reason) is its informative text.
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
        // Without a line break lineEnd is -1 and left() returns the whole text. "A\nB\nC" splits
        // into the message "A" and the informative text "B\nC".
        QMessageBox box(QMessageBox::Warning, title, text.left(lineEnd), QMessageBox::Ok, parent);
        if (lineEnd >= 0)
            box.setInformativeText(text.mid(lineEnd + 1));
        box.exec();
    };
    d.about = [](QWidget *parent, const QString &title, const QString &text) {
        QMessageBox::about(parent, title, text);
    };
    return d;
}

Dialogs &Dialogs::current()
{
    static Dialogs dialogs = toolkit();
    return dialogs;
}
