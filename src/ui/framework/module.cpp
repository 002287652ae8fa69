/*
 * Wires the framework into the service container and ties it to a window. RegisterUiFramework adds
 * the shared services, then the views whose QML the kit itself holds. AttachWindow and
 * DetachWindow then bracket the time in which ViewOpener has a window to open views in.
 */
#include "ui/framework/module.h"

#include "ui/framework/errors/not_identified_error_dialog_view_model.h"
#include "ui/framework/errors/online_api_error_handler.h"
#include "ui/framework/errors/wrong_api_view_models.h"
#include "ui/framework/home/developer_actions.h"
#include "ui/framework/home/home_context.h"
#include "ui/framework/home/home_registry.h"
#include "ui/framework/navigation/loading_scene_animation.h"
#include "ui/framework/simple_popup/simple_popup_view_model.h"
#include "ui/framework/window/safe_area.h"

namespace Chess {

void RegisterUiFramework(Services& services) {
    services.Add<BundleRegistry>();
    services.Add<ViewModelBundle>();
    services.Add<ViewCatalog>();
    services.Add<ViewOpener>();
    services.Add<BannerRequests>();
    services.Add<UIManager>();
    services.Add<DialogManager>();
    services.Add<SceneManager>();
    services.Add<LoadingSceneAnimation>();
    services.Add<ContextInternal>();
    services.Add<HomeContext>();
    services.Add<HomeRegistry>();
    services.Add<SafeArea>();
    services.Add<DeveloperActions>();
    services.Add<SimplePopup>();
    services.Add<OnlineApiErrorHandler>();

    // Their QML is made of the kit's widgets, and lies there.
    AddView<SimplePopupViewModel>(services);
    // The same view model under a second view name, so one popup type can appear in either of two
    // layouts.
    AddView<SimplePopupViewModel>(services, "SimplePopupFeeView");
    AddView<WrongApiDialogViewModel>(services, WrongApiDialogViewModel::Tag);
    AddView<WrongApiPopupViewModel>(services, WrongApiPopupViewModel::Tag);
    AddView<NotIdentifiedErrorDialogViewModel>(services, NotIdentifiedErrorDialogViewModel::Tag);
}

void AttachWindow(Services& services, IWindow& window) {
    services.Get<ViewOpener>().SetWindow(&window);
}

void DetachWindow(Services& services) {
    // The opener loses its window first, then the views go: Unload removes the dialogs and the
    // scene. The navigation history is dropped last, so the current state is still held while
    // SceneUnloaded is handled.
    services.Get<ViewOpener>().SetWindow(nullptr);
    services.Get<SceneManager>().Unload();
    services.Get<UIManager>().Abandon();
    services.Get<ContextInternal>().Abandon();
}

} // namespace Chess
