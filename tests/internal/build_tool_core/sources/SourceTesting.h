#pragma once

#include "QtPrinters.h"
#include "TempFolder.h"
#include "pipeline_testing/PipelineFakes.h"

#include <build_tool_core/pipeline/FileEntry.h>

#include <QDir>
#include <QPair>
#include <QString>
#include <QVector>

#include <algorithm>
#include <ostream>

namespace source_testing
{

// (source relative to `root`, target) pairs, sorted, so the file system's order does not matter.
inline QVector<QPair<QString, QString>> relative(const build::FileList &files, const QString &root)
{
	QVector<QPair<QString, QString>> result;
	const QString prefix = QDir::cleanPath(root) + QLatin1Char('/');
	for (const build::FileEntry &entry : files)
		result.append({entry.source.startsWith(prefix) ? entry.source.mid(prefix.size()) : entry.source, entry.target});
	std::sort(result.begin(), result.end());
	return result;
}

using Pairs = QVector<QPair<QString, QString>>;

// Writes each file (content: its own name) below the folder.
inline void touch(const TempFolder &folder, const QStringList &files)
{
	for (const QString &file : files)
		folder.write(file, file.toUtf8());
}

} // namespace source_testing

inline void PrintTo(const QPair<QString, QString> &pair, std::ostream *out)
{
	*out << '(' << pair.first.toStdString() << " -> " << pair.second.toStdString() << ')';
}
