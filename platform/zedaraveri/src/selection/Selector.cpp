#include <zedaraveri/selection/Selector.h>

namespace OrvantaEditor
{

Selector::~Selector() = default;

void Selector::modified() const
{
	// A copy: a listener may replace the selection, which frees this selector and its callback.
	const std::function<void()> notify = on_modified_;
	if (notify)
		notify();
}

} // namespace OrvantaEditor
