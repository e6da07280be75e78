#include <zedaraveri/renamer/Presenter.h>

#include <Orvanta/Trace.h>

#include <QWidget>

namespace renamer
{

Presenter::Presenter(QWidget *parent)
	: QObject(parent)
{
	Orvanta::Trace::record("created renamer::Presenter");
}

Presenter::~Presenter()
{
	Orvanta::Trace::record("destroyed renamer::Presenter");
}

void Presenter::registerSelection(OrvantaEditor::SelectorType type, Handler handler)
{
	if (handler)
		handlers_.insert(int(type), std::move(handler));
	else
		handlers_.remove(int(type));
}

bool Presenter::isRegistered(OrvantaEditor::SelectorType type) const
{
	return handlers_.contains(int(type));
}

bool Presenter::rename(OrvantaEditor::SelectorType type, const RenameFunction &function) const
{
	const auto it = handlers_.constFind(int(type));
	if (it == handlers_.constEnd() || !function)
		return false;
	it.value()(function);
	return true;
}

void Presenter::loadParams(const QVariantHash &params)
{
	params_ = params;
}

QVariantHash Presenter::saveParams() const
{
	return params_;
}

} // namespace renamer
