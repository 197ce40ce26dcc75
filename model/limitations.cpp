/*
 * Only stores the mesh that the subclasses' pure virtual checks read.
 */
#include "limitations.h"

Limitations::Limitations(const Mesh *mesh)
    : m_mesh(mesh)
{
}

Limitations::~Limitations()
{
}
