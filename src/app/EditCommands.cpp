// The Edit menu's commands: Add, Del, Edit and Delete programs. They come
// with the edit dialogs; until then they leave the database alone.
#include "app/MainDialog.h"

namespace tivane {

void MainDialog::OnAdd() {}
void MainDialog::OnDel() {}
void MainDialog::OnEdit() {}
void MainDialog::OnDeletePrograms() {}

}  // namespace tivane
