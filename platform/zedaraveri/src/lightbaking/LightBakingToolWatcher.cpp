#include <zedaraveri/lightbaking/LightBakingToolWatcher.h>

#include <Orvanta/BakeLighting.h>

namespace LightBakingTool
{

Watcher::Watcher(QObject *parent)
	: QObject(parent)
	, source_([] {
		ProgressInfo info;
		info.running = Orvanta::BakeLighting::isBaking();
		return info;
	})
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
