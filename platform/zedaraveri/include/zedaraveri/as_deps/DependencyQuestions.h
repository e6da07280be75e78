#pragma once

#include <Orvanta/OGUID.h>
#include <Orvanta/Vector.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <utility>

namespace as_deps
{

// Adds the three questions every list of assets asks about its chosen assets, in this order: who
// uses them, which world nodes use them, what they use. Each entry emits the sender's signal.
template<typename Sender, typename Signal>
void addDependencyQuestions(QMenu *menu, Sender *sender, const Orvanta::Vector<Orvanta::OGUID> &guids,
	Signal whoUses, Signal whatNodesUse, Signal whatIsUsed)
{
	const std::pair<const char *, Signal> questions[] = {
		{QT_TRANSLATE_NOOP("as_deps", "Assets Using This One"), whoUses},
		{QT_TRANSLATE_NOOP("as_deps", "World Nodes Using This One"), whatNodesUse},
		{QT_TRANSLATE_NOOP("as_deps", "Assets Used"), whatIsUsed},
	};
	for (const auto &question : questions)
	{
		const Signal signal = question.second;
		QObject::connect(menu->addAction(QCoreApplication::translate("as_deps", question.first)), &QAction::triggered,
			sender, [sender, signal, guids] { (sender->*signal)(guids); });
	}
}

} // namespace as_deps
