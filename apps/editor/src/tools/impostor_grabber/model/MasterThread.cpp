#include "MasterThread.h"

#include <zedaraveri/as/AssetManager.h>
#include <zedaraveri/as/Collection.h>
#include <zedaraveri/as/TextureImportParams.h>
#include <zedaraveri/core/Paths.h>
#include <zedaraveri/depr/EditorGlobals.h>
#include <zedaraveri/fs/Paths.h>

#include <Orvanta/Game.h>
#include <Orvanta/Log.h>

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace Impostors
{

namespace
{

// On a pool thread: the image is this task's alone until the future has finished.
bool save_image(const Orvanta::Ptr<Orvanta::Image> &image, int format, const QString &path)
{
	const QByteArray utf8 = path.toUtf8();
	bool saved = false;
	if (format < 0 || image->getFormat() == format || image->convertToFormat(format))
		saved = image->save(fs::toSourcePath(path).toUtf8().constData());
	if (saved)
		Orvanta::Log::message("Impostor image saved to \"%s\"\n", utf8.constData());
	else
		Orvanta::Log::error("Failed to save impostor image to \"%s\"\n", utf8.constData());
	return saved;
}

} // namespace

MasterThread::MasterThread(const MasterParams &params, QObject *parent, GrabThreadFactory factory)
	: FrameThread(parent)
	, params_(params)
	, factory_(std::move(factory))
{
	if (!params_.gbuffer)
		params_.gbuffer = std::make_shared<Orvanta::GBuffer>();
}

MasterThread::~MasterThread()
{
	save_future_.waitForFinished();
	release_child(true, true);
	restore_game();
}

void MasterThread::set_texture_path(int kind, const QString &path)
{
	if (path.isEmpty() || kind < 0)
		return;
	requested_paths_[static_cast<unsigned int>(kind)] = path;
}

int MasterThread::image_format_for(int kind, const QString &path)
{
	if (core::hasExtension(path, QStringLiteral("jpg")))
		return Orvanta::Image::FORMAT_RGB8;
	switch (kind)
	{
	case GRAB_KIND_FINAL:
	case GRAB_KIND_LIGHTING:
	case GRAB_KIND_ALBEDO:
	case GRAB_KIND_ALBEDO_SSAO:
	case GRAB_KIND_SHADING:
	case GRAB_KIND_OPACITY_LERP_MAP:
		return Orvanta::Image::FORMAT_RGBA8;
	case GRAB_KIND_NORMAL:
	case GRAB_KIND_VEGETATION_NORMAL:
	case GRAB_KIND_GBUFFER_MODE_3:
		return Orvanta::Image::FORMAT_RG8;
	case GRAB_KIND_BAKED_AO:
	case GRAB_KIND_SSAO:
	case GRAB_KIND_TRANSLUCENCE:
	case GRAB_KIND_VEGETATION_TRANSLUCENCE:
		return Orvanta::Image::FORMAT_R8;
	case GRAB_KIND_DEPTH:
		return Orvanta::Image::FORMAT_R32F;
	default:
		return -1;
	}
}

int MasterThread::import_format_for(int image_format)
{
	switch (image_format)
	{
	case Orvanta::Image::FORMAT_R8:
		return as::TextureImportParams::FORMAT_R8;
	case Orvanta::Image::FORMAT_RG8:
		return as::TextureImportParams::FORMAT_RG8;
	case Orvanta::Image::FORMAT_RGB8:
		return as::TextureImportParams::FORMAT_RGB8;
	case Orvanta::Image::FORMAT_RGBA8:
		return as::TextureImportParams::FORMAT_RGBA8;
	case Orvanta::Image::FORMAT_R32F:
		return as::TextureImportParams::FORMAT_R32F;
	case Orvanta::Image::FORMAT_RGB16F:
		return as::TextureImportParams::FORMAT_RGB16F;
	default:
		return as::TextureImportParams::FORMAT_AUTO;
	}
}

void MasterThread::update()
{
	switch (state_)
	{
	case STATE_CREATED:
		start_tasks();
		break;
	case STATE_CREATE_CHILD:
		create_child();
		break;
	case STATE_PUMP_CHILD:
		if (child_)
			child_->update();
		else
		{
			// Deleted from outside: that output is lost, the others go on.
			next_task();
		}
		break;
	case STATE_WAIT_SAVE:
	{
		if (save_future_.isRunning())
			break;
		const bool saved = save_future_.resultCount() > 0 && save_future_.result();
		save_future_ = QFuture<bool>();
		if (saved)
			state_ = STATE_IMPORT;
		else
			next_task();
		break;
	}
	case STATE_IMPORT:
		import_current();
		break;
	case STATE_WAIT_IMPORT:
		// on_imported() moves on.
		break;
	case STATE_DONE:
		break;
	}
}

void MasterThread::start_tasks()
{
	if (requested_paths_.size() == 0)
	{
		state_ = STATE_DONE;
		emit finished();
		return;
	}
	for (const auto &entry : requested_paths_)
	{
		GrabTask task;
		task.kind = static_cast<GrabKind>(entry.first);
		task.path = entry.second;
		tasks_.append(task);
	}
	// The map's order is arbitrary; by kind, runs and their logs read the same every time.
	std::sort(tasks_.begin(), tasks_.end(), [](const GrabTask &a, const GrabTask &b) { return a.kind < b.kind; });
	saved_enabled_ = Orvanta::Game::isEnabled();
	game_taken_ = true;
	Orvanta::Game::setEnabled(false);
	task_index_ = 0;
	state_ = STATE_CREATE_CHILD;
}

void MasterThread::create_child()
{
	release_child(false, false);
	const GrabTask &task = tasks_[task_index_];
	GrabThreadBase *child = factory_ ? factory_(task.kind, params_) : nullptr;
	if (!child)
	{
		Orvanta::Log::error("Impostor creator: no grab for output %d of \"%s\"\n", static_cast<int>(task.kind),
			task.path.toUtf8().constData());
		next_task();
		return;
	}
	child_ = child;
	connect(child, &FrameThread::progress, this, &MasterThread::on_child_progress, Qt::DirectConnection);
	connect(child, &FrameThread::finished, this, &MasterThread::on_child_finished, Qt::DirectConnection);
	state_ = STATE_PUMP_CHILD;
}

void MasterThread::on_child_progress(float value)
{
	if (state_ != STATE_PUMP_CHILD || sender() != child_.data())
		return;
	const float within = std::min(std::max(value, 0.0f), 1.0f);
	report_progress((static_cast<float>(task_index_) + within) / static_cast<float>(tasks_.size()));
}

void MasterThread::on_child_finished()
{
	if (state_ != STATE_PUMP_CHILD || sender() != child_.data())
		return;
	const Orvanta::Ptr<Orvanta::Image> image = child_->get_image();
	release_child(false, false);
	state_ = STATE_WAIT_SAVE;
	const GrabTask &task = tasks_[task_index_];
	if (!image || image->isEmpty())
	{
		// A grab that could not make its atlas leaves nothing to save: any file already there stays.
		Orvanta::Log::error("Failed to save impostor image to \"%s\"\n", task.path.toUtf8().constData());
		return;
	}
	const int format = image_format_for(task.kind, task.path);
	import_format_ = import_format_for(format < 0 ? image->getFormat() : format);
	save_future_ = QtConcurrent::run(QThreadPool::globalInstance(), save_image, image, format, task.path);
}

void MasterThread::import_current()
{
	const GrabTask &task = tasks_[task_index_];
	as::AssetManager *assets = depr::g.assetManager;
	if (!assets)
	{
		Orvanta::Log::error("Impostor creator: no asset manager to import \"%s\"\n", task.path.toUtf8().constData());
		next_task();
		return;
	}
	// A known file is made again with its own parameters; a new one gets the atlas's format.
	as::Collection collection;
	if (assets->asset(task.path).isNull())
	{
		as::TextureImportParams params;
		params.setMipmapType(as::TextureImportParams::MIPMAP_LINEAR);
		params.setImageFormat(import_format_);
		params.toParams(collection);
	}
	// The 4096 x 2048 atlas is read back and converted on the manager's worker: a second or more.
	state_ = STATE_WAIT_IMPORT;
	QPointer<MasterThread> self(this);
	const int index = task_index_;
	if (!assets->import(task.path, collection, [self, index](const Orvanta::OGUID &guid) {
			if (self)
				self->on_imported(index, guid);
		}))
		next_task();
}

void MasterThread::on_imported(int task_index, const Orvanta::OGUID &guid)
{
	// An answer for a job that was aborted or has moved on meanwhile changes nothing.
	if (state_ != STATE_WAIT_IMPORT || task_index != task_index_)
		return;
	as::AssetManager *assets = depr::g.assetManager;
	const Orvanta::OGUID runtime = guid.isEmpty() || !assets ? Orvanta::OGUID() : assets->asset(guid).findPRuntime().guid();
	if (!runtime.isEmpty())
		result_guids_[static_cast<unsigned int>(tasks_[task_index_].kind)] = runtime;
	next_task();
}

void MasterThread::next_task()
{
	++task_index_;
	// A failed output reports no progress of its own; the job still moves on by one output.
	report_progress(static_cast<float>(task_index_) / static_cast<float>(tasks_.size()));
	if (task_index_ < tasks_.size())
	{
		state_ = STATE_CREATE_CHILD;
		return;
	}
	restore_game();
	state_ = STATE_DONE;
	emit finished();
}

void MasterThread::abort()
{
	if (state_ == STATE_DONE)
		return;
	// The pool thread owns the image until its save ends.
	save_future_.waitForFinished();
	save_future_ = QFuture<bool>();
	release_child(true, false);
	restore_game();
	state_ = STATE_DONE;
	stop();
	emit cancelled();
}

void MasterThread::release_child(bool abort_it, bool now)
{
	if (!child_)
		return;
	GrabThreadBase *child = child_.data();
	child_.clear();
	disconnect(child, nullptr, this, nullptr);
	if (abort_it)
		child->abort();
	// Later by default: the child may be the one calling (its finished() leads here).
	if (now)
		delete child;
	else
		child->deleteLater();
}

void MasterThread::restore_game()
{
	if (!game_taken_)
		return;
	game_taken_ = false;
	Orvanta::Game::setEnabled(saved_enabled_);
}

void MasterThread::report_progress(float value)
{
	if (value <= last_progress_)
		return;
	last_progress_ = value;
	emit progress(value);
}

} // namespace Impostors
