#include "cleaner/model/DirsDependenciesWalkerWorker.h"

#include <zedaraveri/core/Paths.h>
#include <zedaraveri/core/ProgressListener.h>
#include <zedaraveri/deps/DependenciesWalkerWorker.h>
#include <zedaraveri/fs/Paths.h>

#include <Orvanta/Dir.h>

#include <climits>

namespace cleaner
{

namespace
{

// Passes the walk's progress on one step short of full: the folder pass still follows.
class TotalProgressListener : public core::ProgressListener
{
public:
	explicit TotalProgressListener(core::ProgressListener *outer) : outer_(outer) {}

	bool setValue(int maximum, int value) override
	{
		maximum_ = maximum < INT_MAX ? maximum + 1 : maximum;
		return outer_->setValue(maximum_, value);
	}
	bool isInterrupted() const override { return outer_->isInterrupted(); }
	void setDescription(const QString &text) override { outer_->setDescription(text); }

	int maximum() const { return maximum_; }

private:
	core::ProgressListener *outer_;
	int maximum_ = 0;
};

// A folder the editor may not write is not offered: it could never be removed.
bool isProjectFolder(const as::FileInfo &dir)
{
	return dir.kind == as::FileInfo::KIND_PROJECT && dir.flag2 == 0 && !dir.isReadOnly() &&
		dir.type != as::FileInfo::TYPE_ROOT && !dir.isNull();
}

bool isEmptyFolder(const QString &path)
{
	Orvanta::Dir dir;
	return dir.open(fs::realPath(path).toUtf8().constData()) && dir.getNumDirs() == 0 && dir.getNumFiles() == 0;
}

} // namespace

DirsDependenciesWalkerWorker::DirsDependenciesWalkerWorker(std::unique_ptr<deps::DependenciesWalkerWorker> walker,
	Orvanta::Vector<as::FileInfo> dirs, Orvanta::String target_dir)
	: target_dir_(std::move(target_dir)), dirs_(std::move(dirs)), walker_(std::move(walker))
{
}

DirsDependenciesWalkerWorker::~DirsDependenciesWalkerWorker() = default;

bool DirsDependenciesWalkerWorker::runWork(core::ProgressListener *listener)
{
	TotalProgressListener total(listener);
	if (!walker_ || !walker_->runWork(&total))
		return false;
	if (listener->isInterrupted())
		return false;

	const QString target = QString::fromUtf8(target_dir_.get());
	Orvanta::Vector<Orvanta::String> empty;
	for (const as::FileInfo &dir : dirs_)
	{
		// A folder listing can be slow on a large project: a cancel must not wait for all of them.
		if (listener->isInterrupted())
			return false;
		if (!isProjectFolder(dir) || (!target.isEmpty() && !core::isNestedPath(target, dir.path)))
			continue;
		if (isEmptyFolder(dir.path))
			empty.append(Orvanta::String(dir.path.toUtf8().constData()));
	}
	empty_dirs_ = std::move(empty);
	return listener->setValue(total.maximum(), total.maximum());
}

DirsDependenciesWalkerWorker::Result DirsDependenciesWalkerWorker::take_result()
{
	Result result;
	if (walker_)
		result.files = walker_->takeFiles();
	result.empty_dirs = empty_dirs_;
	return result;
}

} // namespace cleaner
