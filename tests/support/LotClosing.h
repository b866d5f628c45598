#pragma once

#include <functional>

namespace velko {
class TF_LoteAbateQuantidadeMortos;
}

namespace velko::test {

class TestDatabase;
struct SeenBox;

// Adds `count` plain carcasses (gender class 1, destination 1, weighed here) to a lot, numbered from
// firstId.
void addCarcasses(TestDatabase& db, int lot, int firstId, int count);

// Answers Yes to the closing question of the weighing screen, recorded in *question, and hands
// the dead-animal count screen that follows to onScreen, which must close it.
void answerClosing(SeenBox* question, std::function<void(TF_LoteAbateQuantidadeMortos*)> onScreen);

} // namespace velko::test
