# a first start makes the preferences folder ".Nodarium" for its owner alone, and in it the user's
# resource script from the template; a run without graphics leaves no GUI preferences at exit
> echo started
started
[mode .Nodarium 0700]
[file .Nodarium/nodariumrc.nds]
% This is your User Nodarium Resource file `nodariumrc.nds'
% created on .+ (re)
% and located in the folder /.+/\.Nodarium (re)

% Put any customizations to Nodarium defaults in here that you
% want to apply to all Nodarium sessions.

% Note that this file is not altered in any way when you upgrade
% to a newer version of Nodarium.

% USER CUSTOMIZATIONS

% RESET
% The alias below is called after a `reset' or a `reset all' and is
% initially set to the `noop' command, which does nothing (`no operation').
% You can use this alias to customize Nodarium settings to your liking.
% For example if you want to change the default colour you could do something like
% alias .user-reset "hstart = 77"

alias .user-reset "noop"

% Note that the alias can be to set a single parameter as in the above example
% or it can run an arbitrary Nodarium or Lua script.

% IMAGES
% Uncomment the following and change the paths to enable the pdfout command
% and super-luxo PNG output with lximgout.
%pdfout -path /Library/TeX/texbin/epspdf     % path to a converter between EPS and PDF
%lximgout -path /opt/local/bin/convert       % path to convert program in ImageMagick

 

silent = false
[file .Nodarium/guipref.nds]
