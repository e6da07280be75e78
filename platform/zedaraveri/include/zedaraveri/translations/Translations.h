#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace translations
{

// The interface languages the editor ships, as language codes ("de", ...).
QStringList supportedLanguages();

// A translator loaded from the resource ":/translations/<language>.qm", or null when the language
// is not supported or its translation cannot be loaded.
std::unique_ptr<QTranslator> createSupportedTranslator(const QString &language);

} // namespace translations
