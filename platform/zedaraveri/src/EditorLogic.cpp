#include <zedaraveri/EditorLogic.h>

#include <Orvanta/Trace.h>

EditorLogic::EditorLogic(QObject *parent)
	: QObject(parent)
{
	Orvanta::Trace::record("created EditorLogic");
}

EditorLogic::~EditorLogic()
{
	Orvanta::Trace::record("destroyed EditorLogic");
}

int EditorLogic::update()
{
	emit engineUpdate();
	return 1;
}

int EditorLogic::shutdown()
{
	emit engineShutdown();
	return 1;
}
