#pragma once

#include "Presenter.h"

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

namespace OrvantaEditor
{

// Every list of assets in the editor offers the same three questions about its selection: who
// uses these assets, which world nodes use them, what do they use. Each opens the references
// window in the matching mode.
template<typename Sender, typename Signal>
void connect_reference_requests(Presenter *presenter, Sender *sender, Signal who_uses, Signal what_nodes_use,
	Signal what_is_used)
{
	using Guids = Orvanta::Vector<Orvanta::OGUID>;
	QObject::connect(sender, who_uses, presenter,
		[presenter](const Guids &guids) { presenter->showReferences(Presenter::AssetsUsingThisOne, guids); });
	QObject::connect(sender, what_nodes_use, presenter,
		[presenter](const Guids &guids) { presenter->showReferences(Presenter::NodesUsingThisOne, guids); });
	QObject::connect(sender, what_is_used, presenter,
		[presenter](const Guids &guids) { presenter->showReferences(Presenter::AssetsUsed, guids); });
}

} // namespace OrvantaEditor
