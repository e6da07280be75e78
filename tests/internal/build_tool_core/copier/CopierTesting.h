#pragma once

#include "QtMessages.h"
#include "QtPrinters.h"
#include "TempFolder.h"
#include "pipeline_testing/PipelineFakes.h"

#include <build_tool_core/copier/CopyingHandler.h>

#include <Orvanta/PackageOvkReader.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <string>

namespace copier_testing
{

// A listener that says "stop" from its n-th report on, as a cancelled job does.
class CancellingListener : public pipeline_testing::RecordingListener
{
public:
	explicit CancellingListener(int stop_at) : stop_at_(stop_at) {}
	bool setValue(int maximum, int value) override
	{
		pipeline_testing::RecordingListener::setValue(maximum, value);
		if (++reports_ >= stop_at_)
			interrupted = true;
		return !interrupted;
	}

private:
	int stop_at_;
	int reports_ = 0;
};

// Sources under src/, the build's output folder out/.
struct CopierFixture
{
	CopierFixture() { QDir().mkpath(out()); }

	QString out() const { return folder.file("out") + "/"; }
	QString src(const QString &name, const QByteArray &content) const { return folder.write("src/" + name, content); }

	// Every file below out/, relative and sorted (hidden ones too).
	QStringList built() const
	{
		QStringList files;
		QDirIterator it(out(), QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
		while (it.hasNext())
			files << it.next().mid(out().size());
		std::sort(files.begin(), files.end());
		return files;
	}

	bool copy(build::CopyingHandler &handler, const build::FileList &files, core::ProgressListener *listener = nullptr)
	{
		pipeline_testing::RecordingListener recording;
		return handler.copy(files, listener ? listener : &recording, nullptr);
	}

	// The archive's entry names in their order; empty when there is no archive.
	QStringList entries(const QString &archive = QString()) const
	{
		QStringList names;
		const std::string path = (archive.isEmpty() ? out() + "data/data.ovk" : archive).toStdString();
		Orvanta::String error;
		const Orvanta::Ptr<Orvanta::PackageOvkReader> reader = Orvanta::PackageOvkReader::open(path.c_str(), &error);
		if (!reader)
			return names;
		for (int i = 0; i < reader->getNumFiles(); i++)
			names << QString::fromUtf8(reader->getFile(i).name.get());
		return names;
	}

	QByteArray entry(const QString &name) const
	{
		const Orvanta::Ptr<Orvanta::PackageOvkReader> reader =
			Orvanta::PackageOvkReader::open((out() + "data/data.ovk").toStdString().c_str());
		std::string bytes;
		if (!reader || !reader->read(Orvanta::String(name.toUtf8().toStdString()), bytes))
			return QByteArray("<unreadable>");
		return QByteArray(bytes.data(), int(bytes.size()));
	}

	TempFolder folder;
};

inline Orvanta::Vector<Orvanta::String> strings(std::initializer_list<const char *> values)
{
	Orvanta::Vector<Orvanta::String> result;
	for (const char *value : values)
		result.append(Orvanta::String(value));
	return result;
}

} // namespace copier_testing
