#pragma once

#include <QCoreApplication>

// The translation context of everything vemo-cli says, the labels of the
// record table (core/recordlayout.h) included: VemoCli::tr("...").
struct VemoCli
{
    Q_DECLARE_TR_FUNCTIONS(VemoCli)
};
