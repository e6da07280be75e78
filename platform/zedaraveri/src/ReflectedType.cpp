#include <zedaraveri/ReflectedType.h>

#include <Orvanta/Node.h>
#include <Orvanta/Trace.h>

#include <QHash>

namespace
{

struct Registry
{
	bool initialized = false;
	QHash<QString, int> ids;
	QHash<int, QString> names;
};

Registry &registry()
{
	static Registry instance;
	return instance;
}

void add(Registry &r, int type, const char *name)
{
	r.ids.insert(QString::fromLatin1(name), type);
	r.names.insert(type, QString::fromLatin1(name));
}

} // namespace

void ReflectedType::init()
{
	Registry &r = registry();
	if (r.initialized)
		return;
	Orvanta::Trace::record("created ReflectedType");
	add(r, Orvanta::Node::NODE_DUMMY, "NodeDummy");
	add(r, Orvanta::Node::NODE_REFERENCE, "NodeReference");
	add(r, Orvanta::Node::DECAL_MESH, "DecalMesh");
	add(r, Orvanta::Node::OBJECT_MESH_STATIC, "ObjectMeshStatic");
	add(r, Orvanta::Node::OBJECT_MESH_CLUSTER, "ObjectMeshCluster");
	add(r, Orvanta::Node::OBJECT_MESH_CLUTTER, "ObjectMeshClutter");
	add(r, Orvanta::Node::OBJECT_MESH_SKINNED, "ObjectMeshSkinned");
	add(r, Orvanta::Node::OBJECT_MESH_DYNAMIC, "ObjectMeshDynamic");
	add(r, Orvanta::Node::OBJECT_MESH_SPLINE_CLUSTER, "ObjectMeshSplineCluster");
	add(r, Orvanta::Node::OBJECT_GRASS, "ObjectGrass");
	add(r, Orvanta::Node::OBJECT_BILLBOARDS, "ObjectBillboards");
	r.initialized = true;
}

void ReflectedType::shutdown()
{
	Registry &r = registry();
	if (!r.initialized)
		return;
	r.ids.clear();
	r.names.clear();
	r.initialized = false;
	Orvanta::Trace::record("destroyed ReflectedType");
}

bool ReflectedType::isInitialized()
{
	return registry().initialized;
}

int ReflectedType::getTypeID(const QString &name)
{
	return registry().ids.value(name, -1);
}

QString ReflectedType::getTypeName(int type)
{
	return registry().names.value(type);
}
