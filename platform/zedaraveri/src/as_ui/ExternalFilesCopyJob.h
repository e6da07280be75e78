#pragma once

#include <zedaraveri/tbb/QJob.h>

#include <QString>
#include <QStringList>

namespace as
{

// Copies files from outside into one project folder on the job queue, so large files never hold
// the GUI thread. A copy never replaces anything: a taken name gets a number ("<name>_1.<ext>").
class ExternalFilesCopyJob : public tbb::QJob
{
	Q_OBJECT

public:
	ExternalFilesCopyJob(QStringList sources, QString folder);

	// The copies made, in the order of the sources; read after done().
	QStringList copies() const { return copies_; }

	// The first free name for fileName in folder: the name itself, then "<base>_1.<ext>", ...; a
	// name is taken when the file or its sidecar exists. "" when none is free.
	static QString freeTargetPath(const QString &folder, const QString &fileName);
	// Copies source into folder under a free name, written beside and then renamed. The copy's
	// path, or "" (one warning, nothing left behind).
	static QString copyInto(const QString &source, const QString &folder);

protected:
	bool work() override;

private:
	const QStringList sources_;
	const QString folder_;
	QStringList copies_;
};

} // namespace as
