#pragma once

namespace velko::test {

// The refusals of a storage address on the demo plant, one row each: columns address, species,
// setup (statements separated by "; ", DATA_ENCERRAMENTO_FIXA standing for a closing time) and the
// message the refusal carries. Shared by the rule's tests on a connection and the screen's.
void addressRefusalRows();
// Addresses the checks let through, one row each: columns address, species and setup.
void addressPassRows();

} // namespace velko::test
