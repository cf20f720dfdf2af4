#include "fields/fielditem.h"
#include "fields/homobfielditem.h"
#include "fields/homoefielditem.h"
#include "fields/stopperitem.h"
#include "scene/simulscene.h"

FieldItem *SimulScene::drawnField() const
{
    if (m_newEField)
        return m_newEField;
    if (m_newBField)
        return m_newBField;
    return m_newStopper;
}

void SimulScene::cancelGesture()
{
    FieldItem *drawn = drawnField();
    // The pointers go first: deleting the item must find no gesture running.
    abandonGesture();
    delete drawn;
    setSceneMode(EditFields);
}
