#pragma once

#include <zedaraveri/as_ui/Presenter.h>

namespace OrvantaEditor
{

class Presenter;

// The asset browsers' hold on the parameters windows. The inspector is made after the asset
// presenter, so it is looked up through the editor presenter on each call.
class InspectorImpl : public as::Presenter::InspectorInterface
{
public:
	explicit InspectorImpl(const Presenter &presenter);
	InspectorImpl(const InspectorImpl &) = delete;
	InspectorImpl &operator=(const InspectorImpl &) = delete;

	std::vector<QWidget *> lockSelection() override;
	void unlockSelection(const std::vector<QWidget *> &widgets) override;

private:
	const Presenter &presenter_;
};

} // namespace OrvantaEditor
