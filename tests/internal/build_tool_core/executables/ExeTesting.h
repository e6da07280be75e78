#pragma once

#include "QtMessages.h"
#include "QtPrinters.h"
#include "TempFolder.h"
#include "pipeline_testing/PipelineFakes.h"

#include <build_tool_core/pipeline/ExeProviderSource.h>

#include <QDir>
#include <QStringList>

namespace exe_testing
{

// A provider that logs what it is given into a shared log, reports `reports` times to its listener
// and gives `bin/<name>` as its executable.
class FakeProvider : public build::ExeProviderSource
{
public:
	FakeProvider(pipeline_testing::EventLog log, QString name, int reports = 1, bool result = true)
		: log_(std::move(log)), name_(std::move(name)), reports_(reports), result_(result)
	{
	}
	bool collect(core::ProgressListener *listener, build::PostOperationQueue *, build::FileList &out) override
	{
		log_->append(QStringLiteral("collect ") + name_);
		if (!result_)
			return false;
		executable_ = QStringLiteral("bin/") + name_;
		out.append({QStringLiteral("/app/") + name_, executable_});
		bool going = true;
		for (int i = 0; i < reports_ && going; ++i)
			going = listener->setValue(reports_, i + 1);
		return going;
	}
	void set_icon_path(const QString &path) override
	{
		log_->append(QStringLiteral("icon %1 %2").arg(name_, path.isEmpty() ? QStringLiteral("none") : QStringLiteral("ico")));
		icon_ = path;
	}
	QString executable_path() const override { return executable_; }
	const QString &icon() const { return icon_; }

private:
	pipeline_testing::EventLog log_;
	QString name_;
	int reports_;
	bool result_;
	QString executable_;
	QString icon_;
};

inline QStringList targets(const build::FileList &files)
{
	QStringList result;
	for (const build::FileEntry &entry : files)
		result.append(entry.target);
	return result;
}

// The files of a folder (not below it), sorted.
inline QStringList files_in(const QString &folder)
{
	return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The launcher program and the Qt files it is carried with, as fixture files in folder/<dir>/; the
// folder with its '/', as a build's bin_path.
inline QString write_launcher_program(const TempFolder &folder, const QString &dir)
{
	for (const char *file : {"ApplicationLauncher_x64", "libQt5Core.so.5", "libQt5Gui.so.5", "libQt5Widgets.so.5",
			 "libQt5XcbQpa.so.5", "libQt5DBus.so.5", "platforms/libqxcb.so"})
		folder.write(dir + QStringLiteral("/") + file, "bytes");
	return folder.file(dir) + QStringLiteral("/");
}

} // namespace exe_testing
