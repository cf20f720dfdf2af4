#include "app/helpwindow.h"
#include "app/language.h"

#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(tr("Handbuch - vemo"));
    textBrowser = new QTextBrowser(this);
    textBrowser->setObjectName(QStringLiteral("handbookBrowser"));
    // Links inside the handbook are followed in place; links that leave it
    // (a web page, a worksheet on disk) go to the desktop, never replace the
    // handbook with an empty page.
    textBrowser->setOpenLinks(false);
    connect(textBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        const QUrl target = textBrowser->source().resolved(url);
        if (target.scheme() != QLatin1String("qrc")) {
            QDesktopServices::openUrl(target);
            return;
        }
        if (target.adjusted(QUrl::RemoveFragment)
            == textBrowser->source().adjusted(QUrl::RemoveFragment)) {
            textBrowser->scrollToAnchor(target.fragment());
            return;
        }
        if (QFile::exists(QLatin1Char(':') + target.path()))
            textBrowser->setSource(target, QTextDocument::MarkdownResource);
    });
    textBrowser->viewport()->installEventFilter(this);
    connect(textBrowser, &QTextBrowser::sourceChanged, this, &HelpWindow::fitPictures);
    textBrowser->setSource(QUrl(handbookUrl()), QTextDocument::MarkdownResource);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(textBrowser);
    resize(900, 700);
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == textBrowser->viewport() && event->type() == QEvent::Resize)
        fitPictures();
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::fitPictures()
{
    // Screenshots are wider than a help window; shrink each picture to the
    // width of the page, never enlarge it.
    QTextDocument *document = textBrowser->document();
    const qreal available = textBrowser->viewport()->width() - 2 * document->documentMargin() - 16;
    if (available <= 0)
        return;
    // Collected first: changing a format while walking the fragments would
    // invalidate the walk.
    QList<QPair<QTextFragment, QTextImageFormat>> changes;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QVariant resource
                = document->resource(QTextDocument::ImageResource, QUrl(format.name()));
            const QSize natural = resource.value<QImage>().isNull()
                ? resource.value<QPixmap>().size()
                : resource.value<QImage>().size();
            if (natural.isEmpty())
                continue;
            const qreal width = qMin<qreal>(natural.width(), available);
            if (qFuzzyCompare(format.width(), width))
                continue;
            format.setWidth(width);
            format.setHeight(natural.height() * width / natural.width());
            changes.append({ fragment, format });
        }
    }
    for (const auto &change : changes) {
        QTextCursor cursor(document);
        cursor.setPosition(change.first.position());
        cursor.setPosition(
            change.first.position() + change.first.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.second);
    }
}

QString HelpWindow::handbookUrl()
{
    // Both handbooks lie side by side, so they share the pictures and the
    // worksheets by the same relative links.
    return Languages::installedLanguage() == Languages::Language::English
        ? QStringLiteral("qrc:/handbuch/handbook.md")
        : QStringLiteral("qrc:/handbuch/handbuch.md");
}
