#include <build_tool_core/sources/SoundFilesSource.h>

#include <zedaraveri/core/ProgressListener.h>

#include <QDebug>
#include <QFile>

namespace build
{

SoundFilesSource::SoundFilesSource(System system, const QString &source_dir, const QString &target_dir)
	: source_dir_(source_dir), target_dir_(target_dir), system_(system)
{
}

SoundFilesSource::~SoundFilesSource() = default;

QString SoundFilesSource::library_name(System system)
{
	switch (system)
	{
	case System::Windows: return QStringLiteral("openal32.dll");
	case System::Linux: return QStringLiteral("libopenal.so");
	}
	return QString();
}

bool SoundFilesSource::collect(core::ProgressListener *listener, PostOperationQueue *, FileList &out)
{
	listener->setDescription(tr("Preparing a sound library."));
	const QString name = library_name(system_);
	QStringList candidates;
	if (!name.isEmpty())
		candidates << source_dir_ + name;
	if (system_ == System::Windows)
		candidates << source_dir_ + QStringLiteral("x64/") + name;
	for (const QString &source : candidates)
	{
		if (QFile::exists(source))
		{
			out.append({source, target_dir_ + name});
			return listener->setValue(1, 1);
		}
	}
	qCritical().noquote() << tr("[Build Tool] File not found (%1).").arg(source_dir_ + name);
	return false;
}

} // namespace build
