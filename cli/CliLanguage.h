#pragma once
// The language of lumivo-cli's texts: --lang when it names one, else the
// desktop's (LUMIVO_LANG, then the locale). Read from the raw arguments before
// the option parser is built, since its help texts are in that language.
#include "platform/Language.h"

#include <QStringList>

TLvLanguage CliLanguage(const QStringList& AArguments);
