#include "app/vemo.h"
#include "app/abouttext.h"
#include "app/language.h"
#include "app/measuringtools.h"
#include "app/seriestool.h"
#include "app/startarguments.h"
#include "app/versioncheck.h"
#include "app/windowgeometry.h"
#include "core/nativenames.h"
#include "scene/simulscene.h"
#include "scene/undocommands.h"
#include "view/graphicsview.h"

#include <QApplication>
#include <QDockWidget>
#include <QGraphicsRectItem>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <cstdio>

namespace {

void printText(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// A refused command line: why, and where the help is.
void printRefusal(const QString &message)
{
    printText(stderr,
        QStringLiteral("vemo: ") + message + QLatin1Char('\n')
            + QCoreApplication::translate("vemo", "Hilfe: vemo --help") + QLatin1Char('\n'));
}

} // namespace

// Outside any namespace, as Q_INIT_RESOURCE requires.
static void registerIconResources()
{
    Q_INIT_RESOURCE(icons);
    Q_INIT_RESOURCE(handbuch);
}

void initVemoResources()
{
    // The icons are compiled into the static library; the registration has
    // to be called explicitly, or the linker may drop it.
    registerIconResources();
}

vemo::vemo()
    : QMainWindow(nullptr)
{
    statusBar();
    view = new GraphicsView(this, statusBar());
    view->setObjectName(QStringLiteral("view"));
    view->setAccessibleName(tr("Anordnung"));
    view->setAccessibleDescription(
        tr("Die Felder, die Probeladung und die Flugbahn. Die Pfeiltasten verschieben die "
           "ausgewählten Felder, mit Umschalt um zehn Pixel."));
    setCentralWidget(view);
    createScene();
    createActions();
    createComfortActions();
    createHelpActions();
    scene->setSceneMode(SimulScene::EditFields);
    createMenus();
    createToolBars();
    createStatusBar();
    createDockWindows();
    createComfortMenus();
    createLanguageMenu();
    installMeasuringTools(this);
    installSeriesTool(this);
    createKeyboardActions();
    watchDocksOnScreen();
    watchWindowPlace();
    // Once every dock is there, so that all of them are drawn large.
    restorePresentationMode();
    setWindowMode(EditMode);
    explainDockFields();
    connect(scene, &SimulScene::timeLineDurationChanged, this,
        &vemo::timeLineDurationChangeWrapperToSec);

    // A file dropped onto the window opens. The view takes no drops (its
    // scene has no use for them), so a file dropped onto the drawing comes
    // to the window too.
    setAcceptDrops(true);
    view->setAcceptDrops(false);
    view->viewport()->setAcceptDrops(false);
    // Taken last, once the docks have handed their values to the scene:
    // the arrangement as built counts as unchanged. The marker follows the
    // history: its clean state and what changed in simulation mode.
    m_history->markClean();
    connect(m_history, &ArrangementHistory::modifiedChanged, this, &QWidget::setWindowModified);
    setCurrentFile(QString());
}

vemo::~vemo()
{
    // The scene has no parent object; it goes here, after the view and the
    // window stopped listening, so that its items (and the editors they own)
    // are freed before the docks that may show an editor.
    disconnect(scene, nullptr, this, nullptr);
    // The base class's destructor hides the window, which moves the focus:
    // by then this object is a plain widget and must hear nothing of it.
    if (qApp)
        disconnect(qApp, nullptr, this, nullptr);
    // The docks go with the base class, after the members they report to.
    for (QDockWidget *dock : findChildren<QDockWidget *>())
        disconnect(dock, nullptr, this, nullptr);
    // The history goes before the scene: it watches the scene's items.
    ArrangementHistory *history = m_history;
    m_history = nullptr;
    delete history;
    view->setScene(nullptr);
    takeFieldEditorOutOfDock();
    delete scene;
    scene = nullptr;
    // A tool bar that was never put into the window has no parent.
    for (QToolBar *bar : { timerToolBar, editToolBar, orderToolBar, modeToolBar }) {
        if (bar && !bar->parent())
            delete bar;
    }
}

void vemo::createScene()
{
    scene = new SimulScene(nullptr);
    scene->setObjectName(QStringLiteral("scene"));
    view->setScene(scene);
    // Gives the scene an extent of at least one screen in every direction
    // from the origin; never shown, never a field item.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QGraphicsRectItem *extent = scene->addRect(
        QRectF(-screen.width(), -screen.height(), 2.0 * screen.width(), 2.0 * screen.height()));
    extent->setVisible(false);
}

void vemo::createStatusBar()
{
    statusBar()->showMessage(tr("Willkommen zu vemo"));

    // Messages come and go on the left; the zoom stays in view.
    zoomLabel = new QLabel;
    zoomLabel->setObjectName(QStringLiteral("zoomLabel"));
    zoomLabel->setToolTip(tr("Vergrößerung der Ansicht"));
    statusBar()->addPermanentWidget(zoomLabel);
    const auto showZoom
        = [this](double factor) { zoomLabel->setText(tr("%1 %").arg(qRound(factor * 100))); };
    connect(view, &GraphicsView::zoomChanged, zoomLabel, showZoom);
    showZoom(view->zoom());

    // A running calculation: its steps done, and a way to stop it (as Esc).
    calculationProgress = new QProgressBar;
    calculationProgress->setObjectName(QStringLiteral("calculationProgress"));
    calculationProgress->setFormat(tr("%v von %m Schritten"));
    calculationProgress->setAccessibleName(tr("Fortschritt der Berechnung"));
    calculationProgress->setMinimumWidth(220);
    calculationProgress->hide();
    cancelCalculationButton = new QToolButton;
    cancelCalculationButton->setObjectName(QStringLiteral("cancelCalculationButton"));
    cancelCalculationButton->setText(tr("Abbrechen"));
    cancelCalculationButton->setToolTip(
        tr("Die Berechnung abbrechen und zum Bearbeitungsmodus zurückkehren (Esc)"));
    cancelCalculationButton->hide();
    statusBar()->insertPermanentWidget(0, calculationProgress);
    statusBar()->insertPermanentWidget(1, cancelCalculationButton);
    connect(cancelCalculationButton, &QToolButton::clicked, this, &vemo::cancelCalculation);
    calculationProgressTimer = new QTimer(this);
    calculationProgressTimer->setInterval(100);
    connect(calculationProgressTimer, &QTimer::timeout, this, &vemo::showCalculationProgress);
    connect(scene, &SimulScene::calculationFinished, this, &vemo::takeCalculatedFlight);
    connect(scene, &SimulScene::calculationRunningChanged, this, &vemo::followCalculationRunning);
}

void placeAndShowMainWindow(QWidget *window)
{
    bool maximized = false;
    if (auto *main = qobject_cast<vemo *>(window); main && main->restoreWindowPlace(&maximized)) {
        if (maximized)
            window->showMaximized();
        else
            window->show();
        return;
    }
    QScreen *screen = window->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const InitialWindowGeometry first = initialWindowSize(
        available, frame.width() - client.width(), frame.height() - client.height());
    window->resize(first.clientSize);
    window->move(centredFramePosition(available, window->frameGeometry().size()));
    if (first.maximized)
        window->showMaximized();
    else
        window->show();
}

int runVemo(int argc, char *argv[])
{
    const QString required = QStringLiteral("4.4.0");
    const QString found = QString::fromLatin1(qVersion());
    if (!versionSufficient(required, found)) {
        if (!QCoreApplication::instance())
            new QApplication(argc, argv);
        const QString text = QStringLiteral("Executable '%1' requires Qt %2, found Qt %3.")
                                 .arg(QCoreApplication::applicationName(), required, found);
        QMessageBox::critical(
            nullptr, QStringLiteral("Incompatible Qt Library Error"), text, QMessageBox::Abort);
        qFatal("%s", qPrintable(text));
    }

    QStringList raw;
    for (int i = 1; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    const Languages::LanguageArgument languageArgument = Languages::takeLanguageArgument(&raw);
    const StartArguments::Action early = earlyStartAction(raw);
    if (early == StartArguments::Help || early == StartArguments::Version
        || languageArgument.problem != Languages::LanguageArgument::NoProblem) {
        // Answered before the toolkit starts, so they work without a display;
        // a core application is enough to carry the translation.
        QCoreApplication core(argc, argv);
        Languages::installLanguage(&core, Languages::chosenLanguage(languageArgument.language));
        if (languageArgument.problem != Languages::LanguageArgument::NoProblem) {
            printRefusal(languageArgument.errorText());
            return 2;
        }
        printText(stdout, early == StartArguments::Help ? startHelpText() : startVersionText());
        return 0;
    }

    initVemoResources();
    QApplication app(argc, argv);
    NativeNames::rememberArguments(argc, argv);
    Languages::installLanguage(&app, Languages::chosenLanguage(languageArgument.language));
    QApplication::setApplicationVersion(programVersion());
    // The toolkit has taken its own options out by now.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    Languages::takeLanguageArgument(&arguments);
    const StartArguments start = parseStartArguments(arguments);
    if (start.action == StartArguments::Refuse) {
        printRefusal(start.message);
        return 2;
    }
    QApplication::setWindowIcon(QIcon(QStringLiteral(":icons/vemo.svg")));
    vemo window;
    placeAndShowMainWindow(&window);
    // Opened once the window is on screen, so that a failure message has
    // the window as its parent; the program runs on either way.
    if (!start.file.isEmpty())
        QTimer::singleShot(0, &window, [&window, &start] { window.openFileNamed(start.file); });
    return app.exec();
}
