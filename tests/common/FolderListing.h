#pragma once

#include <QString>
#include <QStringList>

// Every file and folder below dir, sorted: "<relative path> <SHA-1 of the file, or <dir>>". Two
// listings compare equal exactly when nothing below dir was added, removed or changed.
QStringList listing(const QString &dir);
