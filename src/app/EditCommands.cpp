// The Edit menu's commands: Add, Del, Edit, Delete programs and Calculate Elevation. They come
// with the edit dialogs; until then they leave the database alone.
#include "app/MainDialog.h"

namespace tivane {

void MainDialog::OnAdd() {}
void MainDialog::OnDel() {}
void MainDialog::OnEdit() {}
void MainDialog::OnDeletePrograms() {}
void MainDialog::OnCalculateElevation() {}

}  // namespace tivane
