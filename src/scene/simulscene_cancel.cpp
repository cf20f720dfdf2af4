#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "scene/simulscene.h"

void SimulScene::cancelGesture()
{
    FieldItem *drawn = nullptr;
    if (m_newEField)
        drawn = m_newEField;
    else if (m_newBField)
        drawn = m_newBField;
    else if (m_newStopper)
        drawn = m_newStopper;
    // The pointers go first: deleting the item must find no gesture running.
    abandonGesture();
    delete drawn;
    setSceneMode(EditFields);
}
