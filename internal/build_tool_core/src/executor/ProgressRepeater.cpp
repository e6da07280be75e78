#include <build_tool_core/executor/ProgressRepeater.h>

#include <algorithm>
#include <cstdint>

namespace build
{

ProgressRepeater::ProgressRepeater(core::ProgressListener *outer, int total, int span, int base)
	: outer_(outer)
	, total_(total)
	, span_(span)
	, base_(base)
	, current_(base)
{
}

ProgressRepeater::~ProgressRepeater() = default;

int ProgressRepeater::map(int base, int span, int maximum, int value)
{
	if (maximum <= 0)
		return base + span;
	const std::int64_t clamped = std::clamp<std::int64_t>(value, 0, maximum);
	return base + static_cast<int>(clamped * span / maximum);
}

bool ProgressRepeater::setValue(int maximum, int value)
{
	current_ = map(base_, span_, maximum, value);
	return outer_->setValue(total_, current_);
}

bool ProgressRepeater::isInterrupted() const
{
	return outer_->isInterrupted();
}

void ProgressRepeater::setDescription(const QString &text)
{
	outer_->setDescription(text);
}

} // namespace build
