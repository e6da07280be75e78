#pragma once

#include <QObject>

// Editing of mesh cluster objects (many copies of one mesh in one node).
class ObjectMeshClusterControls : public QObject
{
	Q_OBJECT

public:
	explicit ObjectMeshClusterControls(QObject *parent = nullptr);
	~ObjectMeshClusterControls() override;
};
