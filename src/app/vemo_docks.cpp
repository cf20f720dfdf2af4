#include "app/vemo.h"
#include "fields/fielditem.h"
#include "scene/simulscene.h"
#include "widgets/animationsettingswidget.h"
#include "widgets/calculationsettingswidget.h"
#include "widgets/dockform.h"
#include "widgets/probechargewidget.h"
#include "widgets/probedatawidget.h"
#include "widgets/whatsthis.h"

#include <QAction>
#include <QDockWidget>
#include <QLabel>

namespace {

QDockWidget *makeDock(
    const QString &title, const char *name, Qt::DockWidgetAreas areas, QWidget *parent)
{
    auto *dock = new QDockWidget(title, parent);
    dock->setObjectName(QLatin1String(name));
    dock->setAllowedAreas(areas);
    return dock;
}

} // namespace

void vemo::createDockWindows()
{
    const Qt::DockWidgetAreas sides
        = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea;

    // Calculation settings.
    editSettingsDock = makeDock(tr("Allgemeines"), "editSettingsDock", sides, this);
    setDockForm(editSettingsDock, new CalculationSettingsWidget(scene));

    // Animation settings. The duration goes through the window, which also
    // stops the animation on every change.
    simulSettingsDock = makeDock(tr("Allgemeines"), "simulSettingsDock", sides, this);
    auto *animation
        = new AnimationSettingsWidget(scene, durationMsecToSec(scene->timeLineDuration()));
    connect(animation, &AnimationSettingsWidget::durationChanged, this,
        &vemo::timeLineDurationSetWrapperToMsec);
    connect(animation, &AnimationSettingsWidget::durationChanged, this, [this] {
        m_stoppingForTypedDuration = true;
        stopAct->trigger();
        m_stoppingForTypedDuration = false;
    });
    connect(
        this, &vemo::timeLineDurationChangedSec, animation, &AnimationSettingsWidget::setDuration);
    setDockForm(simulSettingsDock, animation);

    // Live data.
    dataDock = makeDock(tr("Daten"), "dataDock", sides, this);
    setDockForm(dataDock, new ProbeDataWidget(scene));

    // The editor of the selected field.
    fieldDock = makeDock(tr("Feldeinstellungen"), "fieldDock", sides, this);
    m_fieldDockContent = new QWidget;
    m_fieldDockShowsEditor = false;
    setDockForm(fieldDock, m_fieldDockContent);
    connect(scene, &QGraphicsScene::selectionChanged, this, &vemo::updateDockFieldWidget);
    updateDockFieldWidget();

    // The probe's own editor, never replaced.
    probeDock = makeDock(tr("Probleladung"), "probeDock", Qt::AllDockWidgetAreas, this);
    setDockForm(probeDock, scene->probeChargeWidget());

    setDockOptions(QMainWindow::VerticalTabs);
}

void vemo::takeFieldEditorOutOfDock()
{
    // A field editor belongs to its item, which deletes it; the dock only
    // borrows it. Taken out, it is a hidden widget without parent again.
    if (!m_fieldDockShowsEditor)
        return;
    QWidget *editor = m_fieldDockContent;
    m_fieldDockContent = nullptr;
    m_fieldDockShowsEditor = false;
    if (!editor)
        return; // its item has already deleted it
    if (dockForm(fieldDock) == editor)
        takeDockForm(fieldDock);
    editor->hide();
    editor->setParent(nullptr);
}

void vemo::updateDockFieldWidget()
{
    QWidget *content = nullptr;
    const QList<QGraphicsItem *> selected = scene->selectedItems();
    if (selected.size() == 1 && isFieldItem(selected.first()))
        content = static_cast<FieldItem *>(selected.first())->editorWidget();

    if (content && content == m_fieldDockContent)
        return;

    // Take the previous content out: an editor goes back to its item, a
    // hint label is discarded.
    if (m_fieldDockShowsEditor) {
        takeFieldEditorOutOfDock();
    } else if (m_fieldDockContent) {
        QWidget *old = m_fieldDockContent;
        m_fieldDockContent = nullptr;
        if (dockForm(fieldDock) == old)
            takeDockForm(fieldDock);
        delete old;
    }

    if (content) {
        m_fieldDockShowsEditor = true;
    } else {
        auto *hint = new QLabel(tr("Bitte ein Feld auswählen"));
        hint->setObjectName(QStringLiteral("fieldDockHint"));
        hint->setWordWrap(true);
        hint->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        content = hint;
        m_fieldDockShowsEditor = false;
    }
    m_fieldDockContent = content;
    setDockForm(fieldDock, content);
    WhatsThis::apply(content);
}
