/*
 * Creates the shared ring draw record on first use and hands out that same object until the tests
 * drop it.
 */
#include "features/module87/Module87Data.h"

#include "features/module87/PlainListCell.h"

namespace features {

namespace {
Module87Data*& Slot() {
    static Module87Data* data = nullptr;
    return data;
}
}  // namespace

Module87Data& Module87Data::Instance() {
    Module87Data*& data = Slot();
    if (!data) data = new Module87Data();
    return *data;
}

void Module87Data::ResetSelection() {
    selectedRow = {};
    reserved2 = -1;
    selectedRecordId = -1;
    landingCell = -1;
    resultId = -1;
}

// Deletes the record, so a reference taken from Instance() earlier dangles afterwards.
void Module87Data::ResetForTests() {
    delete Slot();
    Slot() = nullptr;
    Module87Board::Id = Module87Board::kFirstBoard;
    Module87Board::ChoiceA = Module87Board::ChoiceB = 0;
}

}  // namespace features
