#include <zedaraveri/controls/ObjectMeshClusterControls.h>

#include <Orvanta/Trace.h>

ObjectMeshClusterControls::ObjectMeshClusterControls(QObject *parent)
	: QObject(parent)
{
	Orvanta::Trace::record("created ObjectMeshClusterControls");
}

ObjectMeshClusterControls::~ObjectMeshClusterControls()
{
	Orvanta::Trace::record("destroyed ObjectMeshClusterControls");
}
