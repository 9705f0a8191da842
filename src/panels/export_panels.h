// export_panels.h — the Export panel's buttons and StL options, the 4D panel over the four-dimensional
// view, and the Lorenz panel's start point and parameters. (The builders are in panels/panel_definitions.h.)
#pragma once

struct PanelObject;

// the Export panel's web-page button, once made
extern PanelObject* webSitePromo;
// the pages the Export panel's two web buttons open (settings)
extern const char* eps_examples_address;
extern const char* project_setup_video_address;

// the Export panel's command buttons: 0 psout, 1 plpsout, 2 imgout, 4 objout, 5 povray, 6 jvxout, 7 dxf,
// 8 pfdxf, 10 stlout; 9 shows the flat-shaded mesh, 11 the PostScript examples page; others nothing
void export_panel_export(int id);
// the "Show StL" check box and the StL bounds sliders: the bounding box drawn in the view
void export_StL_rb(int oldValue, int* state);
void export_StL_show();
// opens the tutorial video on setting up a project folder
void gotoProjectSetupWebsite(int);
