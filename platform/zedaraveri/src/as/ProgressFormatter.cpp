#include <zedaraveri/as/ProgressFormatter.h>

#include <zedaraveri/as/PipelineAction.h>

#include <algorithm>

namespace as
{

void ProgressFormatter::setProgress(int value)
{
	progress_ = std::clamp(value, 0, 100);
}

void ProgressFormatter::enqueue(int actionType, const QString &text)
{
	pending_.append({actionType, text});
}

void ProgressFormatter::dequeue(int actionType, const QString &text)
{
	for (int i = 0; i < pending_.size(); ++i)
	{
		if (pending_[i].action == actionType && pending_[i].text == text)
		{
			pending_.remove(i);
			return;
		}
	}
}

std::pair<QString, QString> ProgressFormatter::prettyMessage() const
{
	if (pending_.isEmpty())
	{
		const QString scanning = progress_ < 100 ? pipelineActionName(PIPELINE_SCAN) : QString();
		return {scanning, scanning};
	}
	const Step &latest = pending_.last();
	const QString action = pipelineActionName(latest.action);
	const int sameAction = int(std::count_if(pending_.begin(), pending_.end(),
		[&latest](const Step &step) { return step.action == latest.action; }));
	const QString name = latest.text.mid(latest.text.lastIndexOf(QLatin1Char('/')) + 1);
	QString detail = name.isEmpty() ? action : action + QLatin1Char(' ') + name;
	if (sameAction > 1)
		detail += QStringLiteral(" (+%1)").arg(sameAction - 1);
	return {action, detail};
}

} // namespace as
