#include <build_tool_core/executables/ExeCombiner.h>

#include <build_tool_core/launcher/BinaryLauncherFilesSource.h>
#include <build_tool_core/launcher/IconFile.h>
#include <build_tool_core/launcher/ScriptLauncherFilesSource.h>
#include <build_tool_core/pipeline/PostOperationQueue.h>
#include <build_tool_core/sources/DirectoryFiles.h>

#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/core/RegularFile.h>

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QList>
#include <QSaveFile>

#include <algorithm>
#include <utility>

namespace build
{

namespace
{

// Every report of a sub-source, whatever its scale, moves the whole by one step of `total`.
class ProgressWrapper : public core::ProgressListener
{
public:
	ProgressWrapper(core::ProgressListener *outer, int total) : outer_(outer), total_(total) {}

	bool setValue(int, int) override
	{
		count_ = std::min(count_ + 1, total_);
		return outer_->setValue(total_, count_);
	}
	bool isInterrupted() const override { return outer_->isInterrupted(); }
	void setDescription(const QString &text) override { outer_->setDescription(text); }

private:
	core::ProgressListener *outer_;
	int total_;
	int count_ = 0;
};

constexpr int progress_total = 10;
constexpr int icon_sizes[] = {256, 128, 96, 64, 48, 32, 24, 16};

// The application's icon as an .ico file in the temp folder; "" (with the reason logged) when the
// image cannot be read or the file written. A failed write leaves no file behind.
QString write_icon_file(const QString &temp_dir, const QString &image_path)
{
	// Read from a regular file only, as QImage::load would wait on a named pipe for ever; as there, the
	// suffix names the format first, then the content decides.
	QFile source;
	QImage image;
	if (core::openRegularFile(source, image_path, nullptr))
		image = QImageReader(&source, QFileInfo(image_path).suffix().toLatin1()).read();
	if (image.isNull() && source.isOpen() && source.seek(0))
		image = QImageReader(&source).read();
	if (image.isNull())
	{
		qCritical().noquote() << QStringLiteral("[Build Tool] Cannot load the image - ") + image_path + QStringLiteral(".");
		return QString();
	}
	const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
	QList<QImage> images;
	for (const int size : icon_sizes)
		images.append(argb.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

	const QString path = unique_file_path(temp_dir, QStringLiteral("ico_file"), QStringLiteral(".ico"));
	QSaveFile file(path);
	if (!file.open(QIODevice::WriteOnly))
	{
		qCritical("[Build Tool] Cannot create a temporary file (gui config).");
		return QString();
	}
	if (!write_ico(file, images) || !file.commit())
	{
		qCritical("[Build Tool] Cannot create an ICO file.");
		return QString();
	}
	return path;
}

} // namespace

ExeCombiner::ExeCombiner(std::unique_ptr<BinaryLauncherFilesSource> binary_launcher, const QString &temp_dir,
	const QString &icon_image)
	: binary_launcher_(std::move(binary_launcher))
	, temp_dir_(temp_dir)
	, icon_image_(icon_image)
{
}

ExeCombiner::ExeCombiner(std::unique_ptr<ScriptLauncherFilesSource> release_script,
	std::unique_ptr<ScriptLauncherFilesSource> development_script, std::unique_ptr<ScriptLauncherFilesSource> debug_script,
	const QString &temp_dir, const QString &icon_image)
	: release_script_(std::move(release_script))
	, development_script_(std::move(development_script))
	, debug_script_(std::move(debug_script))
	, temp_dir_(temp_dir)
	, icon_image_(icon_image)
{
}

ExeCombiner::~ExeCombiner() = default;

void ExeCombiner::set_release_provider(std::unique_ptr<ExeProviderSource> provider)
{
	release_provider_ = std::move(provider);
}

void ExeCombiner::set_development_provider(std::unique_ptr<ExeProviderSource> provider)
{
	development_provider_ = std::move(provider);
}

void ExeCombiner::set_debug_provider(std::unique_ptr<ExeProviderSource> provider)
{
	debug_provider_ = std::move(provider);
}

bool ExeCombiner::collect(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out)
{
	ProgressWrapper wrapper(listener, progress_total);
	if (!release_provider_ && !development_provider_ && !debug_provider_)
	{
		qCritical("[Build Tool] [Internal error] ExeCombiner");
		return false;
	}

	QString icon_file;
	if (!icon_image_.isEmpty())
	{
		icon_file = write_icon_file(temp_dir_, icon_image_);
		if (icon_file.isEmpty())
			return false;
		// Queued at once: a provider or launcher failing below must not leave it in the temp folder.
		queue->push([icon_file] { QFile::remove(icon_file); });
	}

	Executables executables;
	const std::pair<ExeProviderSource *, QString *> providers[] = {{debug_provider_.get(), &executables.debug},
		{development_provider_.get(), &executables.development}, {release_provider_.get(), &executables.release}};
	for (const auto &provider : providers)
	{
		if (!provider.first)
			continue;
		provider.first->set_icon_path(icon_file);
		if (!provider.first->collect(&wrapper, queue, out))
			return false;
		*provider.second = provider.first->executable_path();
	}

	if (!run_launchers(&wrapper, queue, out, executables, icon_file))
		return false;
	return listener->setValue(progress_total, progress_total);
}

bool ExeCombiner::run_launchers(core::ProgressListener *listener, PostOperationQueue *queue, FileList &out,
	const Executables &executables, const QString &icon_file)
{
	if (binary_launcher_)
	{
		binary_launcher_->set_executables(executables.debug, executables.development, executables.release);
		binary_launcher_->set_icon_file(icon_file);
		return binary_launcher_->collect(listener, queue, out);
	}
	if (!release_script_ && !development_script_ && !debug_script_)
	{
		// A build without any way to start its application is of no use; say so rather than stop silently.
		qCritical("[Build Tool] [Internal error] ExeCombiner has no launcher.");
		return false;
	}
	const std::pair<ScriptLauncherFilesSource *, QString> scripts[] = {{debug_script_.get(), executables.debug},
		{development_script_.get(), executables.development}, {release_script_.get(), executables.release}};
	for (const auto &script : scripts)
	{
		if (!script.first)
			continue;
		script.first->set_executable_path(script.second);
		if (!script.first->collect(listener, queue, out))
			return false;
	}
	return true;
}

} // namespace build
