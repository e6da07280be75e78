#include <zedaraveri/lightbaking/LightBakingToolWatcher.h>

#include <Orvanta/BakeLighting.h>

#include <algorithm>
#include <cmath>

namespace LightBakingTool
{

ProgressInfo engineProgress()
{
	ProgressInfo info;
	info.running = Orvanta::BakeLighting::isBaking();
	const int percent = static_cast<int>(std::floor(Orvanta::BakeLighting::getProgress() * 100.0));
	// 100 is the finished bake's alone: a running one shows at most 99.
	info.percent = std::max(0, std::min(info.running ? 99 : 100, percent));
	return info;
}

Watcher::Watcher(QObject *parent)
	: QObject(parent)
	, source_(&engineProgress)
{
	static const int registered = qRegisterMetaType<LightBakingTool::ProgressInfo>("LightBakingTool::ProgressInfo");
	Q_UNUSED(registered);
}

void Watcher::setSource(Source source)
{
	if (source)
		source_ = std::move(source);
}

void Watcher::doUpdate()
{
	const ProgressInfo now = source_();
	const bool status_changed = now.running != info_.running;
	const bool progress_changed = status_changed || now.percent != info_.percent;
	info_ = now;
	if (status_changed)
		emit onStatusChanged(now.running);
	if (progress_changed)
		emit onProgressChanged(info_);
}

} // namespace LightBakingTool
