click BitBtn3
